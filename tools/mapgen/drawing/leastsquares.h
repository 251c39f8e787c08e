// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The least-squares solver that both fits use, apart from what they fit.
#pragma once

#include <Eigen/Dense>
#include <Eigen/SparseCholesky>

#include <algorithm>
#include <cmath>

namespace mapgen {

// Levenberg–Marquardt on a problem that gives its cost and its Gauss–Newton normal
// equations at any parameter vector; the damping follows Nielsen's rule. The problem has
//     double cost(const Eigen::VectorXd &theta);
//     double linearise(const Eigen::VectorXd &theta, Eigen::MatrixXd &hessian,
//                      Eigen::VectorXd &gradient); // the cost too
//     void accepted(const Eigen::VectorXd &theta);  // after every iteration
template <typename Problem>
void Minimise(Problem &problem, Eigen::VectorXd &theta, int iterations)
{
    double damping = 1e-3, growth = 2;
    for (int iteration = 0; iteration < iterations; ++iteration) {
        Eigen::MatrixXd hessian;
        Eigen::VectorXd gradient;
        const double cost = problem.linearise(theta, hessian, gradient);
        // The lattice couples only nearby control points: the equations are sparse, and
        // damping changes their diagonal only.
        Eigen::SparseMatrix<double> equations = hessian.sparseView();
        Eigen::SparseMatrix<double> scaling(equations.rows(), equations.cols());
        scaling.setIdentity();
        scaling.diagonal() = hessian.diagonal().cwiseMax(1e-9);
        Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> solver;
        solver.analyzePattern(equations + scaling);
        for (int attempt = 0; attempt < 12; ++attempt) {
            solver.factorize(equations + damping * scaling);
            const Eigen::VectorXd step = solver.solve(-gradient);
            const Eigen::VectorXd trial = theta + step;
            const double predicted = -(gradient.dot(step) + 0.5 * step.dot(hessian * step));
            const double gain = (cost - problem.cost(trial)) / predicted;
            if (predicted > 0 && gain > 0) {
                theta = trial;
                damping *= std::max(1.0 / 3, 1 - std::pow(2 * gain - 1, 3));
                growth = 2;
                break;
            }
            damping *= growth;
            growth *= 2;
        }
        problem.accepted(theta);
    }
}

} // namespace mapgen
